// Slice 2 of the table list: each blob of the build reads straight from its stream.
#include <gtest/gtest.h>

#include "tests/tables/TableDirectCheck.h"

SNOUT_TABLE_DIRECT_SLICE_TEST(2)
