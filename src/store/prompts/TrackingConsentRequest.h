#pragma once

namespace brivane {

/// The moment, at each level start, for a tracking-consent prompt. This platform requires none.
class TrackingConsentRequest {
public:
    void CallTracking() {}
};

} // namespace brivane
