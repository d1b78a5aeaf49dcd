namespace layers {

// Another row under the same name, also meant to be private.
class Row {
 public:
  virtual ~Row() = default;
  virtual int Size() const { return 7; }
};

Row* NewHighRow() { return new Row(); }

}  // namespace layers
