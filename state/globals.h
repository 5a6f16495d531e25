// Program-wide settings and state. They hold their initial values from the
// moment the program starts and live until it ends.
#pragma once

// Control keys (Windows virtual-key codes).
extern int TeclaUp;
extern int TeclaDown;
extern int TeclaLeft;
extern int Teclaright;
extern int disparo1;  // fire, confirm
extern int disparo2;  // special weapon, accept a letter
extern int disparo3;  // pause

extern float Volumen_FX;      // 0..1, every sound effect
extern float Volumen_Musica;  // 0..1, music and jingles

extern int IndexTEma;  // last digit of the level most recently reached
extern int TieneJoystick;
extern int TieneHat;
extern int EnPausa;
extern int ModoVentana;  // 0 full screen, 1 window
extern int cdrom;        // 1 when the data folder cannot be written
extern int EstadodeJuego;  // the screen the state loop shows next: a GameState
extern int SalirAlSistema;

// EstadodeJuego values.
namespace GameState {
enum : int {
  MainMenu = 1,
  DefineKeys = 2,
  Playing = 3,
  Options = 4,
  ScoreTable = 5,
  ExitConfirm = 6,
};
}  // namespace GameState

constexpr int METHOD_GET = 1;
constexpr int METHOD_POST = 2;
constexpr int NUMERO_DE_ENEMIGOS = 40;
constexpr int ENEMIGOS_POR_LINEA = 8;
constexpr int INTERDISTANCIA = 42;
constexpr float MARGEN_DESCENSO = 18.0f;
constexpr float ENEMIGO_X_ESCALA = 0.5f;
constexpr float ENEMIGO_Y_ESCALA = 0.5f;
constexpr float LIMITE_IZQUIERDA = 25.0f;
constexpr float LIMITE_DERECHA = 450.0f;
constexpr float PLAYER_LIMITEI = 30.0f;
constexpr float PLAYER_LIMITED = 480.0f;
constexpr float PLAYER_Y_INICIAL = 460.0f;
constexpr float LIMITE_BARRERA = 310.0f;
constexpr float LIMITE_INVASION = 376.0f;
constexpr int DEFAULT_UP = 38;
constexpr int DEFAULT_DOWN = 40;
constexpr int DEFAULT_LEFT = 37;
constexpr int DEFAULT_RIGHT = 39;
constexpr int DEFAULT_BUTTON1 = 32;
constexpr int DEFAULT_BUTTON2 = 165;
constexpr int DEFAULT_BUTTON3 = 80;

// Puts every program-wide variable back to its initial value (tests only:
// the program itself never resets them).
void ResetProgramGlobals();
