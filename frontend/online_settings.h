// Addresses the game talks to. No score server or donation page exists for
// this game: both live under the reserved ".invalid" domain, so the name
// never resolves, an upload ends on its failure screen and the browser is
// handed a page that cannot load. Change them here to point at real ones.
#pragma once

inline constexpr char kScoreServerHost[] = "scores.quorvex-onslaught.invalid";
inline constexpr char kScoreServerPath[] = "/decode.php";
inline constexpr int kScoreServerPort = 80;
inline constexpr char kScoreGameId[] = "quorvexsiege";
inline constexpr char kDonationPageAddress[] = "https://quorvex-onslaught.invalid/donate.php";
