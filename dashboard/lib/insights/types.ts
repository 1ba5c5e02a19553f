import { DASHBOARD_API } from '../api/paths';

export const COMPETITORS_KEY = `${DASHBOARD_API}/competitors`;
export const BRIEFS_KEY = `${DASHBOARD_API}/competitor-briefs`;

export interface Competitor {
  id: string;
  name?: string;
  website?: string;
  place_id?: string | null;
}

export interface BriefAction {
  title?: string;
  why?: string;
  effort?: string;
  href?: string | null;
  cta?: string | null;
}

export interface CompetitorNote {
  name?: string;
  website?: string;
  rating?: number | null;
  review_count?: number | null;
  changes?: string[];
  unchecked?: string[];
  actions?: BriefAction[];
}

export interface CompetitorBrief {
  id: string;
  generated_at?: string;
  summary?: string;
  ratings_banner?: string | null;
  top_moves?: BriefAction[];
  competitor_notes?: CompetitorNote[];
}
