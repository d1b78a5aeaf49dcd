#pragma once
// Turns decoded pictures upright by their stream's display matrix, with the
// filters the conversion uses, so that the preview and its snapshots show
// the picture as the output will carry it.

#include <string>

#include "media/ff_handles.h"

namespace orbanu {

class UprightPictures {
 public:
  // `filters` from UprightOf; empty: the pictures are upright already.
  UprightPictures(std::string filters, AVRational timeBase);
  UprightPictures(const UprightPictures&) = delete;
  UprightPictures& operator=(const UprightPictures&) = delete;

  // The upright picture: `frame` itself when there is nothing to turn, else
  // a picture of this object's, valid until the next call. A picture that
  // the filters refuse is given as it is.
  AVFrame* Turn(AVFrame* frame);

 private:
  bool Build(const AVFrame* frame);

  std::string filters_;
  AVRational timeBase_;
  ff::GraphPtr graph_;
  AVFilterContext* source_ = nullptr;
  AVFilterContext* sink_ = nullptr;
  int width_ = 0;  // of the pictures the graph takes
  int height_ = 0;
  int format_ = -1;
  ff::FramePtr turned_;
};

}  // namespace orbanu
