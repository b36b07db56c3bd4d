#include "core/entorno.h"
