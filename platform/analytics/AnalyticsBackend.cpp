/*
 * Turns a dependency status into its enumerator's name, with "Unknown" for a number outside the
 * enum, such as 7 cast to it.
 */
#include "platform/analytics/AnalyticsBackend.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

}  // namespace engine
