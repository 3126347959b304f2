/*
 * Compares shapes on integer grids by trimming away empty rows and columns, and finds the quarter
 * turn that makes two of them match. A separate pair of functions collects connected cells with
 * the same id from a grid of strings. In the integer grids, 0 means empty and any other value is
 * part of the shape.
 */
#include "framework/utils/MatrixHelper.h"

#include <algorithm>

namespace brivane {

namespace {

using MatrixHelper::Matrix;

// The first row stands for all, so rows must be equally long.
int ColumnCount(const Matrix<int>& matrix) {
    return matrix.empty() ? 0 : static_cast<int>(matrix.front().size());
}

bool IsRowUsed(const std::vector<int>& row) {
    return std::ranges::any_of(row, [](int value) { return value != 0; });
}

bool IsColumnUsed(const Matrix<int>& matrix, int column) {
    return std::ranges::any_of(matrix, [column](const auto& row) { return row[column] != 0; });
}

} // namespace

// A 3x3 grid with only {0, 1, 1} in its middle row becomes {{1, 1}}. A grid of zeros becomes an
// empty matrix.
Matrix<int> MatrixHelper::DropZeroRowsAndColumns(const Matrix<int>& matrix) {
    Matrix<int> kept;
    for (const auto& row : matrix) {
        if (!IsRowUsed(row))
            continue;
        auto& keptRow = kept.emplace_back();
        for (int column = 0; column < ColumnCount(matrix); ++column)
            if (IsColumnUsed(matrix, column))
                keptRow.push_back(row[column]);
    }
    return kept;
}

bool MatrixHelper::ArrayEqual(const Matrix<int>& a, const Matrix<int>& b) {
    // Sizes are compared first because trimming hides them. Cell values must agree too, not just
    // which cells are filled.
    return a.size() == b.size() && ColumnCount(a) == ColumnCount(b) &&
           DropZeroRowsAndColumns(a) == DropZeroRowsAndColumns(b);
}

std::optional<int> MatrixHelper::CalculateAngle(Matrix<int>& rotateShape, const Matrix<int>& tableShape) {
    // Tries 0, 90, 180 and 270 degrees. On a match `rotateShape` stays turned; without one, the
    // fourth turn brings it back to how it started. The turn works in place, so the grid must be
    // square.
    for (int angle = 0; angle < 360; angle += 90) {
        if (ArrayEqual(rotateShape, tableShape))
            return angle;
        Rotate90Degrees(rotateShape);
    }
    return std::nullopt;
}

// Returns the column count when no column is used, so check before indexing with it.
int MatrixHelper::GetLeftMostZeroColumn(const Matrix<int>& matrix) {
    int column = 0;
    while (column < ColumnCount(matrix) && !IsColumnUsed(matrix, column))
        ++column;
    return column;
}

int MatrixHelper::GetTopMostZeroRow(const Matrix<int>& matrix) {
    return static_cast<int>(std::ranges::find_if(matrix, IsRowUsed) - matrix.begin());
}

bool MatrixHelper::IsValid(const Matrix<QString>& matrix, const QString& id, int row, int col) {
    // The bounds are tested before the cell is read, so neighbours off the grid are simply
    // rejected.
    return row >= 0 && row < std::ssize(matrix) && col >= 0 && col < std::ssize(matrix[row]) &&
           matrix[row][col] == id;
}

void MatrixHelper::RecuriveShape(const Matrix<QString>& matrix, Matrix<bool>& visited, const QString& id,
                                 int row, int col, std::vector<Cell>& shapes) {
    shapes.push_back({row, col});
    // Marked before going deeper, or two neighbours would call each other without end. The
    // starting cell is taken unchecked, so the caller must pass one inside the grid that holds
    // `id`.
    visited[row][col] = true;
    // A step's `y` moves the row and its `x` the column, while the collected cells store the row
    // first.
    for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}})
        if (IsValid(matrix, id, row + step.y, col + step.x) && !visited[row + step.y][col + step.x])
            RecuriveShape(matrix, visited, id, row + step.y, col + step.x, shapes);
}

} // namespace brivane
