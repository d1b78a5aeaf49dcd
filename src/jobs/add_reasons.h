#pragma once
// What an add of several files or a folder does after a file it did not
// take. A fault of the file itself (its content, its name, its access, or
// this file with the chosen format) passes that file over and the add goes
// on; only a reason that stops every later file too ends the add there.

#include <variant>

#include "media/engine_error.h"

namespace orbanu {

enum class AfterNotTaken { NextFile, EndAdd };

// Reasons the add finds by itself, beside the probe's and the engine's kinds.
enum class AddOwnReason {
  ListFull,  // the list holds its most jobs: no later file fits either
  FileGone,  // the file went between the listing and its turn
};

struct AddReason {
  std::variant<AddOwnReason, ErrorKind> reason;
  AfterNotTaken after;
};

// Every reason an add gives, once each.
inline constexpr AddReason kAddReasons[] = {
    {AddOwnReason::ListFull, AfterNotTaken::EndAdd},
    {AddOwnReason::FileGone, AfterNotTaken::NextFile},
    // The file itself: what it holds, where it lies, who may read it.
    {ErrorKind::NotFound, AfterNotTaken::NextFile},
    {ErrorKind::NotRegularFile, AfterNotTaken::NextFile},
    {ErrorKind::EmptyFile, AfterNotTaken::NextFile},
    {ErrorKind::NotMedia, AfterNotTaken::NextFile},
    {ErrorKind::Damaged, AfterNotTaken::NextFile},
    {ErrorKind::UnknownSampleFormat, AfterNotTaken::NextFile},
    {ErrorKind::UnknownSampleRate, AfterNotTaken::NextFile},
    {ErrorKind::UnknownChannels, AfterNotTaken::NextFile},
    {ErrorKind::UnknownPixelFormat, AfterNotTaken::NextFile},
    {ErrorKind::UnknownPictureSize, AfterNotTaken::NextFile},
    {ErrorKind::NoMediaStream, AfterNotTaken::NextFile},
    {ErrorKind::NoMediaData, AfterNotTaken::NextFile},
    {ErrorKind::TooShort, AfterNotTaken::NextFile},
    {ErrorKind::NoAccess, AfterNotTaken::NextFile},
    {ErrorKind::NotAFolder, AfterNotTaken::NextFile},
    {ErrorKind::TimedOut, AfterNotTaken::NextFile},
    {ErrorKind::NameTooLong, AfterNotTaken::NextFile},
    {ErrorKind::NoDecoder, AfterNotTaken::NextFile},
    {ErrorKind::RawPictures, AfterNotTaken::NextFile},
    {ErrorKind::TooManyStreams, AfterNotTaken::NextFile},
    {ErrorKind::NamedFileRefused, AfterNotTaken::NextFile},
    {ErrorKind::JoinList, AfterNotTaken::NextFile},
    {ErrorKind::ListLoop, AfterNotTaken::NextFile},
    {ErrorKind::ListTooLong, AfterNotTaken::NextFile},
    {ErrorKind::DashList, AfterNotTaken::NextFile},
    // This file with the chosen format: the format's limits meet this
    // file's pictures, streams, length or name; another file may fit them.
    {ErrorKind::CannotConvert, AfterNotTaken::NextFile},
    {ErrorKind::PictureTooLarge, AfterNotTaken::NextFile},
    {ErrorKind::OutOfMemory, AfterNotTaken::NextFile},
    {ErrorKind::StartPastEnd, AfterNotTaken::NextFile},
    {ErrorKind::SameAsInput, AfterNotTaken::NextFile},
    {ErrorKind::OutputIsFolder, AfterNotTaken::NextFile},
    // The system's limit of threads: it holds while others run, and a
    // later file may find it free again.
    {ErrorKind::NoThread, AfterNotTaken::NextFile},
    {ErrorKind::OutputReplaced, AfterNotTaken::NextFile},
    // A cause nobody named: the box gives it for this file, and a later
    // file that meets it too says so itself.
    {ErrorKind::Other, AfterNotTaken::NextFile},
    // What every later file meets as well: a run still winding down, or the
    // disk and folder that every output shares.
    {ErrorKind::Busy, AfterNotTaken::EndAdd},
    {ErrorKind::ReadOnly, AfterNotTaken::EndAdd},
    {ErrorKind::NoSpace, AfterNotTaken::EndAdd},
    {ErrorKind::OutputFolderGone, AfterNotTaken::EndAdd},
};

// The table's answer for one reason.
AfterNotTaken AfterReason(const std::variant<AddOwnReason, ErrorKind>& reason);

}  // namespace orbanu
