#pragma once
// Several progress writes that must land together or not at all (a kill between them
// would lose or double money). A savepoint, so it nests inside any outer transaction.
class SavePoint {
  public:
    SavePoint();   // begins
    ~SavePoint();  // rolls back unless committed
    SavePoint(const SavePoint&) = delete;
    SavePoint& operator=(const SavePoint&) = delete;
    void Commit();

  private:
    bool open_ = true;
};
