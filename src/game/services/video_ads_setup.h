#pragma once
// Starting the video-ads service with this build's settings; both the
// start-up screen and the advertising facade do it when they start.
namespace kv {

/// Configures the service from the service settings and initialises it with
/// the video game identifier (a second call changes nothing).
void InitializeVideoAds();

/// On desktop, installs the simulated host when the settings ask for one and
/// no host is installed yet. The start-up screen calls it before it makes
/// the service facade.
void InstallDesktopHostIfConfigured();

}  // namespace kv
