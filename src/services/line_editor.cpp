#include "services/line_editor.h"

#include <algorithm>

#include "common/checked.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr std::size_t TabStep = 8;

class Editor {
 public:
  Editor(Console& console, EditRequest& request)
      : console_(console), request_(request), text_(request.Text), limit_(static_cast<std::size_t>(request.Limit)) {}

  void Run() {
    for (bool done = false; !done;) {
      Show();
      done = Obey(console_.ReadKey());
    }
    Show();
    console_.SetCursor(CursorShape::Hidden);
  }

 private:
  // True when the answer is complete.
  bool Obey(Key key) {
    if (key == EditKeys::ControlBreak) throw ProgramEnd{};
    if (key == EditKeys::Up) Replace(KeyToken1);
    if (key == EditKeys::Up || key == EditKeys::Down || key == EditKeys::Return) return true;
    if (key.Code == TokenBar) {
      CompleteToken(console_.ReadKey());
      return false;
    }
    if (Move(key) || Erase(key)) return false;
    // As a one-key answer, a key without a character must not be empty, or it would pass for Return.
    if (key.IsCharacter() || request_.OneKey) Enter(key.Code);
    return request_.OneKey;
  }

  bool Move(Key key) {
    if (key == EditKeys::Left) {
      if (cursor_ > 0) --cursor_;
    } else if (key == EditKeys::Right) {
      if (cursor_ < text_.size()) ++cursor_;
    } else if (key == EditKeys::Home) {
      cursor_ = 0;
    } else if (key == EditKeys::End) {
      text_ = TrimRight(text_) + ' ';
      cursor_ = text_.size() - 1;
    } else if (key == EditKeys::Tab) {
      if (cursor_ + TabStep < text_.size()) cursor_ += TabStep;
    } else if (key == EditKeys::Insert) {
      inserting_ = !inserting_;
    } else {
      return false;
    }
    return true;
  }

  bool Erase(Key key) {
    if (key == EditKeys::Delete) {
      if (cursor_ < text_.size()) text_.erase(cursor_, 1).push_back(' ');
    } else if (key == EditKeys::Backspace) {
      if (cursor_ > 0) text_.erase(--cursor_, 1).push_back(' ');
    } else if (key == EditKeys::CtrlQ) {
      if (text_ != " ") cleared_ = text_;
      Wipe();
      Replace(text_ == " " ? cleared_ : " ");
    } else {
      return false;
    }
    return true;
  }

  void Enter(char character) {
    if (cursor_ + 1 >= text_.size()) text_ += ' ';
    if (inserting_) {
      text_.insert(cursor_, 1, character);
      text_.resize(std::min(text_.size(), limit_));
    } else {
      text_[cursor_] = character;
      text_.resize(std::min<std::size_t>(text_.size(), LongestAnswer + 1));
    }
    cursor_ = std::min(cursor_ + 1, limit_ - 1);
  }

  // A token takes the place of the text, and the Return that its function key types next ends the answer.
  void CompleteToken(Key key) {
    const std::string token = TokenBar + key.Text();
    if ((token == KeyToken2 && !request_.AcceptsF2) || (token == KeyToken3 && !request_.AcceptsF3)) {
      console_.ReadKey();
    } else if (token == KeyToken1 || token == KeyToken2 || token == KeyToken3 || token == ShellToken) {
      Replace(token);
    } else if (token == RecorderToken) {
      Wipe();
      Replace(token);
    }
  }

  void Replace(std::string_view text) {
    text_ = text;
    cursor_ = 0;
  }

  void Wipe() {
    if (!request_.OneKey) console_.Overwrite(request_.Row, request_.Column, Blanks(Length(text_)));
  }

  void Show() {
    if (request_.OneKey) return;
    console_.Overwrite(request_.Row, request_.Column, text_);
    const int offset = request_.Column - 1 + static_cast<int>(cursor_);
    console_.Locate(request_.Row + offset / ScreenColumns, offset % ScreenColumns + 1);
    console_.SetCursor(inserting_ ? CursorShape::Block : CursorShape::Underline);
  }

  Console& console_;
  const EditRequest& request_;
  std::string& text_;
  const std::size_t limit_;
  std::size_t cursor_ = 0;  // At most one past the last character.
  bool inserting_ = false;
  std::string cleared_;  // What Ctrl-Q brings back.
};

}  // namespace

std::string ReadKeyLine(Console& console, EditRequest& request) {
  Editor(console, request).Run();
  return TrimRight(request.Text);
}

}  // namespace qv
