#pragma once

// The data layer tests' fixture: a content library over files held in memory.

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Log.h"
#include "support/InMemoryContent.h"

namespace Kestrel::DataTesting {

// A content library over files held in memory, with the data layer's test components.
class ContentFixture : public ::testing::Test, protected Testing::InMemoryContent {
protected:
    ContentFixture() { RegisterTestComponents(types); }
};

}  // namespace Kestrel::DataTesting
