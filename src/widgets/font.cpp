#include "widgets/font.h"
