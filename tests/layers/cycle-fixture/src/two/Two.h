#pragma once

#include "three/Three.h"
