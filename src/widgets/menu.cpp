#include "widgets/menu.h"
