#include "support/TestLoop.h"

namespace Kestrel::Testing {

void TestLoop::Seconds(float seconds) {
    const double end = _loop.Time().Time() + seconds - 1e-6;
    while (_loop.Time().Time() < end) _loop.StepFixed();
}

}  // namespace Kestrel::Testing
