#pragma once
// iOSNativeAppRater: the system's rating request, which this platform does not have.
namespace QORCore {

class iOSNativeAppRater {
public:
    static void RequestReview() {}
};

}  // namespace QORCore
