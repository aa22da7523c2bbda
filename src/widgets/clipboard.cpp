#include "widgets/clipboard.h"
