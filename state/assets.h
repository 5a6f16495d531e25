// Every embedded picture and sound the game loads, by the name it loads it
// under. Callers use these constants, never a literal: a name that matches no
// embedded file fails the start-up check (CheckAssetNames) in debug and test
// builds instead of silently drawing or playing nothing.
#pragma once

#include <span>
#include <string>

// X(folder, name, ext) makes asset::folder::name, which holds
// "incbin::folder\\name.ext": the file assets/folder/name.ext.
#define QO_ASSET_TABLE(X)                                    \
  /* playfield: ship, enemies, shots, capsules, panel */     \
  X(gfx, barreraf, png)                                      \
  X(gfx, boestrella, png)                                    \
  X(gfx, bonus, png)                                         \
  X(gfx, bonuss, png)                                        \
  X(gfx, burbuja, png)                                       \
  X(gfx, Caracteres01, png)                                  \
  X(gfx, escudoburbuja3, png)                                \
  X(gfx, humo, png)                                          \
  X(gfx, neobonus4, png)                                     \
  X(gfx, nodata, png)                                        \
  X(gfx, paneld, png)                                        \
  X(gfx, Panelnumerosg, png)                                 \
  X(gfx, panelPausa, png)                                    \
  X(gfx, rejilla, png)                                       \
  X(gfx, spriteref, png)                                     \
  X(gfx, spritesi, png)                                      \
  X(gfx, spritesj, png)                                      \
  X(gfx, spritesk, png)                                      \
  X(gfx, superlaser, png)                                    \
  X(gfx, textosgris, png)                                    \
  X(gfx, trozo, png)                                         \
  X(gfx, weapon3, png)                                       \
  /* scenery sets */                                         \
  X(gfx_fondo, fondo1, png)                                  \
  X(gfx_fondo, fondo10, png)                                 \
  X(gfx_fondo, fondo2, png)                                  \
  X(gfx_fondo, fondo3, png)                                  \
  X(gfx_fondo, fondo4, png)                                  \
  X(gfx_fondo, fondo5, png)                                  \
  X(gfx_fondo, fondo6, png)                                  \
  X(gfx_fondo, fondo7, png)                                  \
  X(gfx_fondo, fondo8, png)                                  \
  X(gfx_fondo, fondo9, png)                                  \
  X(gfx_fondo, frente1, png)                                 \
  X(gfx_fondo, frente10, png)                                \
  X(gfx_fondo, frente2, png)                                 \
  X(gfx_fondo, frente3, png)                                 \
  X(gfx_fondo, frente4b, png)                                \
  X(gfx_fondo, frente5c, png)                                \
  X(gfx_fondo, frente6, png)                                 \
  X(gfx_fondo, frente7b, png)                                \
  X(gfx_fondo, frente8, png)                                 \
  X(gfx_fondo, frente9, png)                                 \
  X(gfx_fondo, ItemA1, png)                                  \
  X(gfx_fondo, ItemA3b, png)                                 \
  X(gfx_fondo, ItemA4, png)                                  \
  X(gfx_fondo, ItemA5, png)                                  \
  X(gfx_fondo, ItemA8, png)                                  \
  X(gfx_fondo, ItemA9b, png)                                 \
  /* end-of-game picture and star fields */                  \
  X(gfx_gameover, estrellaazul, png)                         \
  X(gfx_gameover, fondoGameOver, png)                        \
  X(gfx_gameover, Fuentes, png)                              \
  X(gfx_gameover, ojos, png)                                 \
  /* menus, message screens and the logo */                  \
  X(gfx_menus, allbuttons, png)                              \
  X(gfx_menus, best, png)                                    \
  X(gfx_menus, beste1, png)                                  \
  X(gfx_menus, beste2, png)                                  \
  X(gfx_menus, configureKey, png)                            \
  X(gfx_menus, configureKeye1, png)                          \
  X(gfx_menus, configureKeye2, png)                          \
  X(gfx_menus, donate, png)                                  \
  X(gfx_menus, donateg, png)                                 \
  X(gfx_menus, donateo, png)                                 \
  X(gfx_menus, estelaexitgame, png)                          \
  X(gfx_menus, estelaTitulo, png)                            \
  X(gfx_menus, exitFondo, png)                               \
  X(gfx_menus, exitg, png)                                   \
  X(gfx_menus, exitgame, png)                                \
  X(gfx_menus, exitgamemate, png)                            \
  X(gfx_menus, exito, png)                                   \
  X(gfx_menus, fondoesta, png)                               \
  X(gfx_menus, fondomenu, png)                               \
  X(gfx_menus, fondoOptionsb, png)                           \
  X(gfx_menus, fondoscore, png)                              \
  X(gfx_menus, glintGlow, png)                               \
  X(gfx_menus, keyfondo, png)                                \
  X(gfx_menus, logo, png)                                    \
  X(gfx_menus, marca1, png)                                  \
  X(gfx_menus, marca2, png)                                  \
  X(gfx_menus, nocd, png)                                    \
  X(gfx_menus, nubeexitgame, png)                            \
  X(gfx_menus, options, png)                                 \
  X(gfx_menus, optionsEstela1, png)                          \
  X(gfx_menus, optionsEstela2, png)                          \
  X(gfx_menus, PebbleGlow, png)                              \
  X(gfx_menus, planetas, png)                                \
  X(gfx_menus, press, png)                                   \
  X(gfx_menus, sended, png)                                  \
  X(gfx_menus, sending, png)                                 \
  X(gfx_menus, sendingnot, png)                              \
  X(gfx_menus, titulob, png)                                 \
  X(gfx_menus, web, png)                                     \
  /* sound effects */                                        \
  X(sounds, alarma, ogg)                                     \
  X(sounds, beep, ogg)                                       \
  X(sounds, bonuson, ogg)                                    \
  X(sounds, click, ogg)                                      \
  X(sounds, enemyAlert, ogg)                                 \
  X(sounds, escudoon, ogg)                                   \
  X(sounds, gameoverv, ogg)                                  \
  X(sounds, laser, ogg)                                      \
  X(sounds, malopum, ogg)                                    \
  X(sounds, pumbonus, ogg)                                   \
  X(sounds, pumbueno, ogg)                                   \
  X(sounds, StartLevel, ogg)                                 \
  X(sounds, superlaser, ogg)                                 \
  X(sounds, testLoopFX, ogg)                                 \
  X(sounds, vertical, ogg)                                   \
  /* music and jingles */                                    \
  X(bso, gameover, ogg)                                      \
  X(bso, ganador, ogg)                                       \
  X(bso, menu, ogg)                                          \
  X(bso, tema1, ogg)                                         \
  X(bso, tema2, ogg)                                         \
  X(bso, tema3, ogg)                                         \
  X(bso, tema4, ogg)                                         \
  X(bso, tema5, ogg)                                         \
  X(bso, testLoop, ogg)

namespace asset {

// Stringizes folder, name and ext and joins them into one literal by adjacent-literal
// concatenation; the "\\" in the source is a single backslash character. For example, X(gfx_menus,
// logo, png) yields asset::gfx_menus::logo holding "incbin::gfx_menus\logo.png". Each expansion
// reopens the folder namespace, so the same name can appear in two folders: superlaser exists as
// both asset::gfx::superlaser and asset::sounds::superlaser. A name repeated within one folder is
// a redefinition and fails to compile. Because the arrays are inline, every translation unit that
// includes this header shares one definition.
#define QO_ASSET_CONSTANT(folder, name, ext) \
  namespace folder {                         \
  inline constexpr char name[] = "incbin::" #folder "\\" #name "." #ext; \
  }
// Expands the table once to define the constants. kAll below expands the same table, so the
// constants, the list and the start-up check cannot drift apart: adding one X line updates all
// three. The constants are static-storage arrays, so the pointers kAll holds stay valid for the
// whole program.
QO_ASSET_TABLE(QO_ASSET_CONSTANT)
#undef QO_ASSET_CONSTANT

// Every name of the table, in its order.
inline constexpr const char* kAll[] = {
#define QO_ASSET_ENTRY(folder, name, ext) folder::name,
    QO_ASSET_TABLE(QO_ASSET_ENTRY)
#undef QO_ASSET_ENTRY
};

// The relative name of a table entry, as the file is registered
// ("gfx\\spriteref.png"), and back to the name it loads by.
constexpr const char* File(const char* name) { return name + sizeof("incbin::") - 1; }
// File skips the prefix by pointer arithmetic: sizeof("incbin::") is 9 including the NUL, so it
// moves 8 characters. It returns a pointer into the constant itself and expects a name from the
// table, which always starts with that prefix. Incbin builds a new string that puts the prefix
// back, so Incbin(File(asset::gfx::spriteref)) equals the original text.
inline std::string Incbin(const char* file) { return std::string("incbin::") + file; }

}  // namespace asset

// Looks every name up among the registered embedded files and prints a
// console line for each one that is missing; returns how many are.
int CheckAssetNames(std::span<const char* const> names = asset::kAll);
