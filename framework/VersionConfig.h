#pragma once

// Set-up values of the build; nothing reads them.
class VersionConfig {
  public:
    static inline int bundleVersion = 3;
};
