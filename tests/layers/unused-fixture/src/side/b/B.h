#pragma once

#include "side/a/A.h"
