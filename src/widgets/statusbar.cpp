#include "widgets/statusbar.h"
