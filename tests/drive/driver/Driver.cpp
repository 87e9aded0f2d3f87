#include "drive/driver/Driver.h"
