#include "support/TestLoop.h"

#include <cmath>

namespace Kestrel::Testing {

void TestLoop::Seconds(float seconds) {
    if (!(_loop.Time().TimeScale() > 0)) {
        // A stopped clock never gets there; the same stretch of real time passes instead.
        Frames(static_cast<int>(std::ceil(seconds / _loop.FixedStep() - 1e-4f)));
        return;
    }
    const double end = _loop.Time().Time() + seconds - 1e-6;
    while (_loop.Time().Time() < end) _loop.StepFixed();
}

}  // namespace Kestrel::Testing
