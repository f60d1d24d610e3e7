#pragma once

#include "store/table.h"
