# Formatted annotations read as a browser reads HTML. Each is wrapped in
# <FONT FACE = "Arial"SIZE = 3> ... </FONT> (no blank before SIZE): every
# run is Arial at HTML size 3, 12 points, although the cells keep 10 points.
# TitleHeader: "<b>bold<i>both</b> italic</i>": the italic goes on after
# the bold is closed, so " italic" is italic and not bold. One row: A1.
# LeftHeader: a break tag with a blank, a FONT whose quoted SIZE and COLOR
# have no blank between them (size 5 = 18 points), and "&copy" without its
# semicolon, which a browser reads as the copyright sign. Two rows: A2, A3;
# then one blank row, Y = 4.
# Table: Gender C5, Male C6, Age A7, Young B7, C7 = 5; Y = 7.
# TitleFooter after one blank row: "<p>" starts a row of its own: A9, A10.
{
    "settings": ["DisplayCharts=0"],
    "order": ["T1"],
    "sheets": {
        "T1": {
            "complete": True,
            "cells": {
                "A1": {"v": "Report boldboth italic", "sz": 10,
                       "runs": [("Report ", {"b": False, "i": False, "font": "Arial", "sz": 12}),
                                ("bold", {"b": True, "i": False, "font": "Arial", "sz": 12}),
                                ("both", {"b": True, "i": True, "font": "Arial", "sz": 12}),
                                (" italic", {"b": False, "i": True, "font": "Arial", "sz": 12})]},
                "A2": {"v": "Line one", "runs": [("Line one", {"b": False, "font": "Arial", "sz": 12})]},
                "A3": {"v": "Line two \u00a9 2024",
                       "runs": [("Line ", {"font": "Arial", "sz": 12}), ("two", {"font": "Arial", "sz": 18}),
                                (" \u00a9 2024", {"font": "Arial", "sz": 12})]},
                "C5": "Gender", "C6": "Male", "A7": "Age", "B7": "Young", "C7": 5,
                "A9": {"v": "Base: all", "runs": [("Base: all", {"font": "Arial", "sz": 12})]},
                "A10": {"v": "Weighted", "runs": [("Weighted", {"font": "Arial", "sz": 12})]},
            },
        },
    },
}
