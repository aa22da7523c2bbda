#include "widgets/dialogs.h"
