#include "widgets/stringgrid.h"
