#include "ui/widget.h"

#include <gtest/gtest.h>
