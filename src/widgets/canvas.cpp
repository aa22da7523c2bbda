#include "widgets/canvas.h"
