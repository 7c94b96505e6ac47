#pragma once

// The update check's settings before the user's workspace says otherwise ("Workspace.xml",
// group "Update").

// Scheme and host of the update server, without a trailing "/".
inline constexpr char kDefaultUpdateServer[] = "https://www.veltor.com";
// Scheme and host of the maker's web site, for the download page.
inline constexpr char kDefaultUpdateWebSite[] = "https://www.veltor.com";
// The maker's Ed25519 public key, 32 bytes in base64.
inline constexpr char kDefaultUpdatePublicKey[] = "hyijyh3JFwwJtiaKo9YHGBwLaGfMWH3DvAzaz0ZcgOA=";
