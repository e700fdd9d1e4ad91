#pragma once

// Growth percentiles of children aged 3 to 18 years: the 75th ("upper") and
// 25th ("lower") percentile of height (cm) and weight (kg), one column per
// year of age, column 0 for age 3. Used by the evaluation for the children's
// weight range and by the children's report.

namespace growth {

constexpr int FirstAge = 3;
constexpr int ColumnCount = 16; // ages 3 .. 18

struct Table
{
    double upperHeight[ColumnCount];
    double lowerHeight[ColumnCount];
    double upperWeight[ColumnCount];
    double lowerWeight[ColumnCount];
};

constexpr Table boys = {
    {99.4, 106.9, 114.2, 120.9, 127.4, 133.7, 139.3, 144.4, 149.9, 157.0, 164.8, 170.7, 174.2, 175.8, 176.4, 176.7},
    {94.2, 101.4, 108.4, 114.6, 120.6, 126.3, 131.4, 136.0, 140.8, 147.0, 154.3, 161.0, 165.4, 167.4, 168.2, 168.6},
    {15.8, 17.98, 20.61, 23.26, 26.66, 30.71, 34.61, 38.61, 43.27, 48.86, 55.21, 60.83, 64.4, 66.4, 67.51, 68.11},
    {13.61, 15.43, 17.52, 19.49, 21.81, 24.46, 26.98, 29.66, 32.97, 37.03, 41.9, 46.9, 50.75, 53.26, 54.77, 55.6},
};

constexpr Table girls = {
    {98.2, 105.7, 113.1, 119.7, 125.9, 132.1, 138.0, 144.4, 151.1, 156.7, 160.3, 162.4, 163.5, 163.8, 164.0, 164.2},
    {93.1, 100.4, 107.3, 113.5, 119.2, 124.9, 130.2, 135.9, 142.2, 148.0, 152.2, 154.8, 156.1, 156.4, 156.7, 157.0},
    {15.25, 17.5, 19.83, 22.27, 24.94, 28.05, 31.63, 36.05, 41.24, 46.42, 50.45, 53.23, 54.96, 55.79, 56.11, 56.26},
    {13.11, 14.97, 16.84, 18.68, 20.62, 22.81, 25.23, 28.15, 31.81, 36.04, 40.0, 43.19, 45.36, 46.47, 46.9, 47.14},
};

constexpr const Table &table(bool male) { return male ? boys : girls; }

// The column the evaluation reads for an age: age − 3, with age 18 reading
// the age-17 column; -1 for an age outside 3 .. 18, which has no column.
constexpr int columnForAge(int age)
{
    if (age < FirstAge || age > FirstAge + ColumnCount - 1)
        return -1;
    const int i = age - FirstAge;
    return i == ColumnCount - 1 ? ColumnCount - 2 : i;
}

} // namespace growth
