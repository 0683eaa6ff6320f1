#pragma once

#include "base/Base.h"
#include "right/Right.h"
