#include "board/Cell.h"
