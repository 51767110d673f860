#pragma once

#include "engine/headless/temp_folder.hpp"
