// The 80 x 25 text screen and the keyboard. Rows and columns count from 1. What is printed reaches the terminal when
// the program waits for a key.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/terminal.h"

namespace qv {

class Console {
 public:
  // What one program hands on to the next.
  struct Contents {
    Frame Screen;
    std::vector<Key> TypedAhead;
  };

  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  void Clear();
  void Locate(int row, int column);  // Kept within the screen.
  int Row() const { return contents_.Screen.Row; }
  int Column() const;
  void SetCursor(CursorShape shape) { contents_.Screen.Cursor = shape; }

  // The sixteen colours of the text screen: 0 black, 7 grey, 15 white.
  void SetColor(int foreground);
  void SetColor(int foreground, int background);
  int Color() const { return pen_.Foreground; }
  const Cell& CellAt(int row, int column) const;

  // Codes 13 and 10 end the line, 9 tabs, 12 clears the screen. Ending row 24 scrolls rows 1 to 24; row 25 stays.
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});
  void PrintAt(int row, int column, std::string_view text);
  // Blanks up to the column, on a new line when the cursor is past it.
  void Tab(int column);
  // Sets cells from a position on, row after row. No code is obeyed, nothing scrolls and the cursor stays.
  void Overwrite(int row, int column, std::string_view text);

  void Show() { terminal_.Show(contents_.Screen); }  // Now, before slow work.
  void Linger() { terminal_.Linger(contents_.Screen); }

  Key ReadKey();  // Waits; throws InputClosed when no key can come.
  bool KeyWaiting();
  void DiscardKeys();

  // From now on the key types `text`; with an empty text it is a key of its own again.
  void ProgramFunctionKey(int number, std::string_view text);
  void ClearFunctionKeys() { function_keys_ = {}; }

  const Contents& Saved() const { return contents_; }
  void Restore(Contents contents) { contents_ = std::move(contents); }

 private:
  void Put(char code);
  void EndLine();
  void Queue(Key key);

  Terminal& terminal_;
  Contents contents_;
  Cell pen_;
  std::array<std::string, FunctionKeyCount> function_keys_;
};

}  // namespace qv
