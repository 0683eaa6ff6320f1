#pragma once

#include "base/Base.h"
#include "one/One.h"
