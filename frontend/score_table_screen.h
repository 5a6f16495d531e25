// The high-score table screen: ten rows under a title, with "Upload Hi
// score" (left) and "Exit score table" (right). Upload sends row 1 to the
// score server between the sending banner and the result screen.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

class TtablaDeScores;

// Sets EstadodeJuego = 1 before it returns.
int ScoreTable(std::shared_ptr<TtablaDeScores> score, int cdrom);

// Replaces the punctuation that the request would drop or that the form
// encoding reserves by lower-case letters, which a scrambled line never
// holds, so the server can undo it. UnsubstituteUpload is the server's side.
std::string SubstituteUpload(const std::string& scrambled);
std::string UnsubstituteUpload(const std::string& sent);
// The server's answer: the last non-empty line before the first empty one,
// read as an integer; 0 without a stream.
int ReadUploadAnswer(const TStream& stream);
// The whole upload of table row 1: banner, request, cover, result screen.
// True when the server accepted it.
bool UploadBestRow(TtablaDeScores& score);
