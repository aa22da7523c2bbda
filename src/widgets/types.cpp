#include "widgets/types.h"
