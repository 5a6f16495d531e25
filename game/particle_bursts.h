// Every particle burst of the playfield, by the event that makes it. A call
// site picks the picture and the place: Burst(picture, x, y, kShipSmoke).
#pragma once

#include "game/particles.h"

// An enemy dropping into the formation: a puff in random colours.
inline constexpr ParticleBurst kDropInPuff{.count = 8, .speedFrom = 100, .speedTo = 50, .spin = 25, .life = 10,
                                           .scaleFrom = 50, .scaleTo = 100, .growth = 5, .gravity = -10,
                                           .colouring = Colouring::Random};

// An enemy killed: three bursts in its row's colours (the caller sets them);
// a kill by the superlaser sends only three particles of each.
inline constexpr ParticleBurst kKillSparks{.count = 10, .speedFrom = 250, .speedTo = 100, .spin = 25, .life = 5,
                                           .scaleFrom = 30, .scaleTo = 40, .growth = 7, .gravity = 10};
inline constexpr ParticleBurst kKillFlash{.count = 20, .speedFrom = 300, .speedTo = 150, .spin = 25, .life = 7,
                                          .scaleFrom = 10, .scaleTo = 35, .growth = 7, .gravity = 0};
inline constexpr ParticleBurst kKillShower{.count = 10, .speedFrom = 180, .speedTo = 50, .spin = 25, .life = 5,
                                           .scaleFrom = 65, .scaleTo = 50, .growth = -300, .gravity = 50};
inline constexpr int kKillByBeamCount = 3;
inline constexpr float kKillByBeamFlashLife = 5;

// A player bullet striking something: violet debris flying up.
inline constexpr ParticleBurst kHitDebris{.count = 15, .speedFrom = 80, .speedTo = 5, .spin = 40, .life = 10,
                                          .scaleFrom = 5, .scaleTo = 25, .growth = 17, .gravity = 50,
                                          .colour = {226, 103, 206}, .sector = Sector::Upward};

// Enemy bullets cleared at a new level, and a bullet stopped by the bubble
// shield: orange debris.
inline constexpr ParticleBurst kClearedBulletDebris{.count = 15, .speedFrom = 80, .speedTo = 200, .spin = 40,
                                                    .life = 10, .scaleFrom = 5, .scaleTo = 35, .growth = 17,
                                                    .gravity = 90, .colour = {255, 176, 85}};
inline constexpr ParticleBurst kShieldStopDebris{.count = 15, .speedFrom = 80, .speedTo = 200, .spin = 40, .life = 10,
                                                 .scaleFrom = 5, .scaleTo = 25, .growth = 17, .gravity = 90,
                                                 .colour = {255, 176, 85}, .sector = Sector::Upward};

// The ship lost: a spark where the bullet struck, then debris and smoke.
inline constexpr ParticleBurst kShipHitSpark{.count = 15, .speedFrom = 80, .speedTo = 200, .spin = 40, .life = 10,
                                             .scaleFrom = 10, .scaleTo = 25, .growth = 17, .gravity = 90,
                                             .colour = {255, 190, 190}, .sector = Sector::Upward};
inline constexpr ParticleBurst kShipDebris{.count = 35, .speedFrom = 80, .speedTo = 150, .spin = 40, .life = 10,
                                           .scaleFrom = 15, .scaleTo = 100, .growth = 17, .gravity = 50,
                                           .colour = {236, 120, 25}, .sector = Sector::Upward};
inline constexpr ParticleBurst kShipEmbers{.count = 20, .speedFrom = 100, .speedTo = 90, .spin = 30, .life = 12,
                                           .scaleFrom = 15, .scaleTo = 40, .growth = 17, .gravity = 30,
                                           .colour = {207, 56, 155}, .sector = Sector::Upward};
inline constexpr ParticleBurst kShipSmoke{.count = 7, .speedFrom = 10, .speedTo = 45, .spin = 45, .life = 10,
                                          .scaleFrom = 60, .scaleTo = 0, .growth = 1000, .gravity = -5,
                                          .colouring = Colouring::White, .colour = {207, 56, 155},
                                          .sector = Sector::Upward};

// The bonus ship shot down by the superlaser: green sparks up, blue down,
// two white smoke clouds.
inline constexpr ParticleBurst kBonusShipBeamSparks{.count = 10, .speedFrom = 80, .speedTo = 150, .spin = 30,
                                                    .life = 8, .scaleFrom = 30, .scaleTo = 80, .growth = -10,
                                                    .gravity = 50, .colour = {0, 255, 0}, .sector = Sector::Upward};
inline constexpr ParticleBurst kBonusShipBlueSparks{.count = 20, .speedFrom = 100, .speedTo = 90, .spin = 30,
                                                    .life = 8, .scaleFrom = 15, .scaleTo = 80, .growth = -10,
                                                    .gravity = 17, .colour = {0, 0, 255},
                                                    .sector = Sector::Downward};
inline constexpr ParticleBurst kBonusShipBeamSmoke{.count = 7, .speedFrom = 10, .speedTo = 45, .spin = 45, .life = 8,
                                                   .scaleFrom = 60, .scaleTo = 0, .growth = 1000, .gravity = -5,
                                                   .colouring = Colouring::White, .colour = {0, 255, 0},
                                                   .sector = Sector::Upward};
inline constexpr ParticleBurst kBonusShipBeamSmallSmoke{.count = 7, .speedFrom = 10, .speedTo = 45, .spin = 45,
                                                        .life = 8, .scaleFrom = 25, .scaleTo = 0, .growth = 1000,
                                                        .gravity = -5, .colouring = Colouring::White,
                                                        .colour = {0, 255, 0}, .sector = Sector::Upward};

// The bonus ship shot down by a bullet: more green sparks and green smoke.
inline constexpr ParticleBurst kBonusShipShotSparks{.count = 12, .speedFrom = 80, .speedTo = 150, .spin = 30,
                                                    .life = 8, .scaleFrom = 30, .scaleTo = 80, .growth = -10,
                                                    .gravity = 50, .colour = {0, 255, 0}, .sector = Sector::Upward};
inline constexpr ParticleBurst kBonusShipShotSmoke{.count = 7, .speedFrom = 10, .speedTo = 45, .spin = 45, .life = 8,
                                                   .scaleFrom = 60, .scaleTo = 0, .growth = 1000, .gravity = -5,
                                                   .colour = {0, 255, 0}, .sector = Sector::Upward};
inline constexpr ParticleBurst kBonusShipShotSmallSmoke{.count = 7, .speedFrom = 8, .speedTo = 50, .spin = 45,
                                                        .life = 8, .scaleFrom = 25, .scaleTo = 0, .growth = 1000,
                                                        .gravity = -5, .colour = {0, 255, 0},
                                                        .sector = Sector::Upward};

// The charge shot's green trail, one burst per step.
inline constexpr ParticleBurst kChargeShotTrail{.count = 5, .speedFrom = 60, .speedTo = 60, .spin = 25, .life = 6,
                                                .scaleFrom = 10, .scaleTo = 25, .growth = 10, .gravity = 9.8f,
                                                .colour = {0, 255, 0}, .sector = Sector::Upward};

// A capsule picked up: two bursts of stars in the capsule's colours (the
// caller sets them).
inline constexpr ParticleBurst kPickupStars{.count = 6, .speedFrom = 10, .speedTo = 100, .spin = 40, .life = 13,
                                            .scaleFrom = 10, .scaleTo = 120, .growth = 10, .gravity = 5};
inline constexpr ParticleBurst kPickupSmallStars{.count = 6, .speedFrom = 10, .speedTo = 85, .spin = 30, .life = 13,
                                                 .scaleFrom = 10, .scaleTo = 100, .growth = 10, .gravity = 7};

// A preset with the caller's colour (or count).
constexpr ParticleBurst Coloured(ParticleBurst burst, ParticleColour colour) {
  burst.colour = colour;
  return burst;
}
