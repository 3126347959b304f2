#pragma once

#include "board/Cell.h"

#include <QString>

#include <optional>
#include <vector>

namespace brivane {

/// Shape matching on small grids.
namespace MatrixHelper {

/// Indexed [row][column]; every row has the same length. Compare two with `==`.
template <class T>
using Matrix = std::vector<std::vector<T>>;

/// Where a cell lands when a square grid turns clockwise.
constexpr Cell GetRotatedCoordinates(Cell cell, int matrixSize) {
    return {cell.y, matrixSize - 1 - cell.x};
}

/// Turns the ring between two indices, and every ring inside it, a quarter clockwise.
template <class T>
void Rotate(int min, int max, Matrix<T>& matrix) {
    for (; min < max; ++min, --max)
        for (int i = 0; i < max - min; ++i) {
            T& left = matrix[min + i][min];
            std::swap(left, matrix[min][max - i]);
            std::swap(left, matrix[max - i][max]);
            std::swap(left, matrix[max][min + i]);
        }
}

template <class T>
void Rotate90Degrees(Matrix<T>& matrix) {
    Rotate(0, static_cast<int>(matrix.size()) - 1, matrix);
}

Matrix<int> DropZeroRowsAndColumns(const Matrix<int>& matrix);
/// Whether two grids of one size hold the same shape, wherever it lies in them.
bool ArrayEqual(const Matrix<int>& a, const Matrix<int>& b);
/// Turns `rotateShape` clockwise until it matches, and returns by how many degrees.
std::optional<int> CalculateAngle(Matrix<int>& rotateShape, const Matrix<int>& tableShape);
/// How many empty columns come before the shape.
int GetLeftMostZeroColumn(const Matrix<int>& matrix);
int GetTopMostZeroRow(const Matrix<int>& matrix);

bool IsValid(const Matrix<QString>& matrix, const QString& id, int row, int col);
/// Adds the connected cells that hold `id`, depth first, each as (row, column).
void RecuriveShape(const Matrix<QString>& matrix, Matrix<bool>& visited, const QString& id, int row, int col,
                   std::vector<Cell>& shapes);

} // namespace MatrixHelper

} // namespace brivane
