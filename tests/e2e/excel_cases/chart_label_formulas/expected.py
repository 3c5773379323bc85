# The table of chart_statistic_elements (Age Young/Old/Mean by Gender, Count
# and ColPercent) charted per element: every category and series label is a
# formula that refers to the element's label cell, so the charts follow the
# table when a label is edited. No base is appended, so none is text.
# Category charts: one per side element, Young (label cell B4) and Old (B6);
# the special chart per element: Mean (label cell B8) over Male, Female.
# Chart data at R + 1, R + 2; R + 3 for the next chart.
{
    "settings": ["ChartCategoryElements=Per Element"],
    "order": ["T1", "T1_Ch"],
    "sheets": {
        "T1_Ch": {
            "complete": True,
            "cells": {
                "B1": {"f": "T1!C3", "v": "Male"}, "C1": {"f": "T1!D3", "v": "Female"},
                "A2": {"f": "T1!B4", "v": "Young"},
                "B2": {"f": "T1!C5", "v": 0.4, "nf": "0%"}, "C2": {"f": "T1!D5", "v": 0.6, "nf": "0%"},
                "B4": {"f": "T1!C3", "v": "Male"}, "C4": {"f": "T1!D3", "v": "Female"},
                "A5": {"f": "T1!B6", "v": "Old"},
                "B5": {"f": "T1!C7", "v": 0.6, "nf": "0%"}, "C5": {"f": "T1!D7", "v": 0.4, "nf": "0%"},
                "B7": {"f": "T1!C3", "v": "Male"}, "C7": {"f": "T1!D3", "v": "Female"},
                "A8": {"f": "T1!B8", "v": "Mean"},
                "B8": {"f": "T1!C8", "v": 1.5, "nf": "0.0"}, "C8": {"f": "T1!D8", "v": 2.5, "nf": "0.0"},
            },
            "charts": [
                {"kind": "barChart/col/clustered", "title": "Age", "legend": "r",
                 "series": [("T1_Ch!A2", "T1_Ch!B1:C1", "T1_Ch!B2:C2")]},
                {"kind": "barChart/col/clustered", "title": "Age", "legend": "r",
                 "series": [("T1_Ch!A5", "T1_Ch!B4:C4", "T1_Ch!B5:C5")]},
                {"kind": "barChart/col/clustered", "title": "Age", "y_title": "Mean", "legend": None,
                 "series": [("T1_Ch!A8", "T1_Ch!B7:C7", "T1_Ch!B8:C8")]},
            ],
        },
    },
}
