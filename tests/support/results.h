// The results that tests expect of the library, as gmock matchers.
#pragma once

#include <gmock/gmock.h>

#include "idl/error_codes.h"

inline testing::Matcher<HRESULT> Is(eErrorCode code) { return testing::Eq(static_cast<HRESULT>(code)); }
