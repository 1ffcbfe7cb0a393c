#include "devicelib/api/tarvolib.h"
