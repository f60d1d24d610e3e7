#pragma once

// The small catalogue of the window tests lives with the rest of the test support.
#include "testsupport/testcatalogue.h"
