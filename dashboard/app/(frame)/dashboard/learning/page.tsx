import { LearningScreen } from '@/components/learning/learning-screen';

export default function Page() {
  return <LearningScreen />;
}
