namespace layers {

// The list's own row, private to this file.
class Row {
 public:
  explicit Row(int size) : size_(size) {}
  virtual ~Row() = default;
  virtual int Size() const { return size_; }

 private:
  int size_;
};

// Made here, used through the pointer elsewhere.
Row* NewLowRow() { return new Row(2); }

}  // namespace layers
