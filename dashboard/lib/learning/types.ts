// Weekly learning as the service sends it: the two switches, the scan's state and the suggestions.
import { DASHBOARD_API } from '../api/paths';

export const LEARNING_KEY = `${DASHBOARD_API}/learning`;

export type SuggestionStatus = 'pending' | 'accepted' | 'dismissed' | 'auto_applied';

export interface LearningSuggestion {
  id: string;
  category?: string;
  status?: string;
  title?: string;
  proposed_text?: string;
  evidence_count?: number;
  evidence?: string[];
  confidence?: number;
  never_auto_apply_reason?: string | null;
}

export interface LearningState {
  enabled?: boolean;
  auto_apply_low_risk?: boolean;
  last_ran_at?: string | null;
  due?: boolean;
  pending_count?: number;
  suggestions?: LearningSuggestion[];
}
