#include "widgets/form.h"
