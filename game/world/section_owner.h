#pragma once
// SectionOwner: what the tunnel needs of the logic that asked for a section. Cursors compare the owners'
// unique ids to tell a change of series (one logic's stretch of tunnel) from a plain section change.
// The logics derive from it; the tunnel never owns one.

namespace Helixor {

class SectionOwner {
public:
    virtual ~SectionOwner() = default;
    virtual int MyUniqueID() const = 0;
};

}  // namespace Helixor
