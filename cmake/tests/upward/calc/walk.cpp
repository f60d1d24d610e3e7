#include "app/window.h"
#include "store/table.h"
