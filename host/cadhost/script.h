// The headless host's script language: one command per line, names
// case-insensitive, ';' starts a comment, arguments separated by blanks
// (double quotes group an argument that holds blanks).
#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "zcdb.h"
#include "zcgs.h"

struct IDispatch;

namespace cadhost {

// Splits a script line into its words; the comment is dropped.
std::vector<std::wstring> splitCommandLine(const std::wstring& line);
// A whole number in the "C" conventions (finite); false for anything else.
bool parseNumber(const std::wstring& text, double& value);

class Session : private zchost::UndoRecorder {
 public:
  // Output goes to out (GET, LIST, GRIPS, the console), errors to err.
  Session(std::ostream& out, std::ostream& err);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Loads a module as the host loads an application (message 1).
  bool loadApplication(const std::wstring& path);
  // Unloads every module still loaded (message 2), last loaded first.
  void unloadAll();

  // Runs one line; false when the command failed (the error is printed).
  bool runLine(const std::wstring& line);
  // Runs every line; the number of failed commands.
  int runScript(std::istream& in);

  ZcDbDatabase* database() const { return db_.get(); }
  ZcDbObjectId currentEntity() const { return current_; }
  // What the last REGEN or RENDER drew, entity by entity.
  const zchost::GraphicsStore& graphics() const { return graphics_; }
  // The undo history: how many steps it holds and how many entity states
  // they keep (each the state of an entity before a command changed it).
  std::size_t undoSteps() const { return undo_.size(); }
  std::size_t undoEntityStates() const;

 private:
  bool fail(const std::wstring& message);
  bool run(const std::vector<std::wstring>& words);
  bool cmdNew(const std::vector<std::wstring>& args);
  bool cmdSet(const std::vector<std::wstring>& args);
  bool cmdGet(const std::vector<std::wstring>& args);
  bool cmdGrips();
  bool cmdList();
  bool cmdMove(const std::vector<std::wstring>& args);
  bool cmdExplode();
  bool cmdUndo();
  bool cmdRegen(const std::vector<std::wstring>& args);
  bool cmdSaveAs(const std::vector<std::wstring>& args);
  bool cmdOpen(const std::vector<std::wstring>& args);
  bool cmdRender(const std::vector<std::wstring>& args);
  bool cmdArrange(const std::vector<std::wstring>& args);
  bool cmdAppLoad(const std::vector<std::wstring>& args);
  bool cmdAppUnload(const std::vector<std::wstring>& args);
  // The automation client's and the palette's commands (automation.cpp).
  bool runAutomation(const std::wstring& name, const std::vector<std::wstring>& args, bool& handled);
  bool cmdCreate(const std::vector<std::wstring>& args);
  bool cmdProperty(const std::wstring& command, const std::vector<std::wstring>& args);
  bool cmdProperties(const std::vector<std::wstring>& args);
  bool cmdUcs(const std::vector<std::wstring>& args);
  bool cmdRegQuery(const std::vector<std::wstring>& args);
  IDispatch* currentWrapper(const std::wstring& command);

  // Starts the undo step of the command that follows: until the command
  // ends, every entity it opens for write has its state (its DWG filing)
  // kept the first time, and every entity it adds is noted, so that UNDO
  // erases what the command made and reads back what it changed. A command
  // thus costs what it touches, not the size of the drawing.
  void remember();
  // Ends the recording of the current step (the step stays in the history).
  void stopRecording();
  // Ends the recording and drops the step the last remember made (the
  // change did not happen).
  void forget();
  void openedForWrite(ZcDbObject& object) override;
  void added(ZcDbObject& object) override;
  void flushConsole();
  void setDatabase(std::unique_ptr<ZcDbDatabase> db);
  ZcDbObjectIdArray modelSpaceEntities() const;

  struct UndoStep;
  // Text goes out as UTF-8.
  void print(const std::wstring& text);
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<ZcDbDatabase> db_;
  ZcDbObjectId current_;
  std::vector<std::wstring> loaded_;
  std::deque<std::unique_ptr<UndoStep>> undo_;
  // Entity states of steps gone from the history, whose storage the next
  // states reuse.
  struct KeptState;
  std::vector<std::unique_ptr<KeptState>> spareStates_;
  UndoStep* recording_ = nullptr;  // the step being recorded (the last of undo_), or none
  zchost::GraphicsStore graphics_;
};

}  // namespace cadhost
