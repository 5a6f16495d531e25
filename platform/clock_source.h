// Internal: where MilliSecs reads its time (real or the test mode's virtual clock).
#pragma once

namespace clock_source {
void UseVirtual(bool on);
bool IsVirtual();
void SetVirtual(int ms);
void AdvanceVirtual(int ms);
}  // namespace clock_source
